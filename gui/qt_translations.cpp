// gui/qt_translations.cpp: Qt's Russian catalogue from Qt's translations folder, held by
// the application object.
#include "gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace vexil {

void InstallQtTranslations() {
  QCoreApplication* application = QCoreApplication::instance();
  const QString name = QStringLiteral("qtbase_ru");
  if (application == nullptr ||
      application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* translator = new QTranslator(application);
  translator->setObjectName(name);
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace vexil
