// gui/open_dialog.cpp: the open dialog's name field. Qt's own dialog resolves a relative
// name, and decides whether it is a folder and needs the default suffix, against the
// program's working folder, and keeps a folder's path in the field after it opened the
// folder; this dialog takes the field in the folder it shows.
#include "gui/open_dialog.h"

#include <pwd.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vexil {
namespace {

// The object names of Qt's name field and file list in its own dialog.
constexpr char kNameField[] = "fileNameEdit";
constexpr char kFileList[] = "listView";

// `typed` with "~" or "~user" at its start replaced by that home folder; as it is when
// there is no such user.
QString WithHomeFolder(const QString& typed) {
  const qsizetype slash = typed.indexOf(QLatin1Char('/'));
  const QString user = typed.mid(1, slash < 0 ? -1 : slash - 1);
  QString home;
  if (user.isEmpty()) {
    home = QDir::homePath();
  } else {
    const passwd* entry = ::getpwnam(QFile::encodeName(user).constData());
    if (entry == nullptr || entry->pw_dir == nullptr) return typed;
    home = QFile::decodeName(entry->pw_dir);
  }
  return slash < 0 ? home : home + typed.mid(slash);
}

}  // namespace

QString TypedPath(const QString& folder, const QString& typed) {
  const QDir shown(folder);
  const QString inside = shown.absoluteFilePath(typed);
  if (!typed.startsWith(QLatin1Char('~')) || QFileInfo::exists(inside))
    return QDir::cleanPath(inside);
  return QDir::cleanPath(shown.absoluteFilePath(WithHomeFolder(typed)));
}

void OpenDialog::accept() {
  auto* name_field = findChild<QLineEdit*>(QLatin1String(kNameField));
  if (name_field == nullptr) {
    QFileDialog::accept();
    return;
  }
  if (const QString folder = SelectedFolder(); !folder.isEmpty()) {
    Enter(folder, *name_field);
    return;
  }
  const QString typed = name_field->text();
  // An empty field leaves the choice to the file list; quotes list several files, which
  // this dialog does not take.
  if (typed.isEmpty() || typed.contains(QLatin1Char('"'))) {
    QFileDialog::accept();
    return;
  }
  QString path = TypedPath(directory().absolutePath(), typed);
  const QFileInfo named(path);
  if (!named.isDir() && !defaultSuffix().isEmpty() && !named.fileName().contains(QLatin1Char('.')))
    path += QLatin1Char('.') + defaultSuffix();
  if (QFileInfo(path).isDir()) {
    Enter(path, *name_field);
    return;
  }
  // The whole path in the field and nothing selected in the list: Qt takes the path as
  // it stands (it exists nowhere else, and its name has a "." or needs none).
  {
    const QSignalBlocker quiet(name_field);
    name_field->setText(path);
  }
  if (auto* list = findChild<QAbstractItemView*>(QLatin1String(kFileList)))
    list->selectionModel()->clearSelection();
  QFileDialog::accept();
  // A name Qt refuses (longer than its folder allows) stays in the field as typed.
  if (result() != QDialog::Accepted) name_field->setText(typed);
}

void OpenDialog::Enter(const QString& folder, QLineEdit& name_field) {
  setDirectory(folder);
  name_field.clear();
}

QString OpenDialog::SelectedFolder() const {
  const auto* list = findChild<QAbstractItemView*>(QLatin1String(kFileList));
  if (list == nullptr || list->selectionModel() == nullptr) return {};
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  if (rows.size() != 1) return {};
  const QString path = rows.front().data(QFileSystemModel::FilePathRole).toString();
  return QFileInfo(path).isDir() ? path : QString();
}

}  // namespace vexil
