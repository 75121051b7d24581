// gui/open_dialog.h: the window's open dialog, Qt's own file dialog with the name field
// taken in the folder that the dialog shows.
#pragma once

#include <QFileDialog>
#include <QString>

class QLineEdit;

namespace vexil {

/// The path that a name typed into the open dialog stands for while it shows `folder`:
/// an absolute path as it is, "~" and "~user" at the start as that home folder (unless
/// the name exists in `folder` as typed), any other name inside `folder`; "." and ".."
/// resolved, no "/" at the end.
QString TypedPath(const QString& folder, const QString& typed);

/// Qt's own file dialog (set DontUseNativeDialog), but for what Enter or the open button
/// does with the name field. The typed name is taken in the folder the dialog shows, not
/// in the program's working folder: a name that is a folder there opens that folder and
/// empties the field, so that the name typed next is taken inside it; any other name
/// gets the default suffix when it has no "." (unless that makes it a folder there,
/// which is opened) and is chosen. A folder selected in the file list is opened as well.
class OpenDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override;

 private:
  // Shows `folder` with the name field empty.
  void Enter(const QString& folder, QLineEdit& name_field);
  // The folder selected in the file list, or nothing when a file or nothing is selected.
  QString SelectedFolder() const;
};

}  // namespace vexil
