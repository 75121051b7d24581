// gui/settings.cpp: the window's settings.
#include "gui/settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include "textlib/cp1251.h"

namespace vexil {

void ReadSettings(const std::vector<QObject*>& components, const std::string& path) {
  const SettingsIni settings_ini(path);
  for (QObject* component : components) {
    // The key is the object name as std::string, so components that share a name read the same
    // value.
    const std::string name = component->objectName().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(component)) {
      // Only the box named "cRS2" defaults to unticked when its key is absent.
      box->setChecked(settings_ini.ReadBool(kSettingsSection, name, name != "cRS2"));
    } else if (auto* edit = qobject_cast<QLineEdit*>(component)) {
      // The stored text goes through AnsiToUtf8 before it becomes a UTF-8 QString; WriteSettings
      // undoes this with Utf8ToAnsi.
      edit->setText(
          QString::fromStdString(AnsiToUtf8(settings_ini.ReadString(kSettingsSection, name, ""))));
    }
  }
}

void WriteSettings(const std::vector<QObject*>& components, const std::string& path) {
  const SettingsIni settings_ini(path);
  for (QObject* component : components) {
    // Components sharing an object name write the same key, so the later one in the list wins.
    const std::string name = component->objectName().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(component)) {
      settings_ini.WriteBool(kSettingsSection, name, box->isChecked());
    } else if (auto* edit = qobject_cast<QLineEdit*>(component)) {
      settings_ini.WriteString(kSettingsSection, name, Utf8ToAnsi(edit->text().toStdString()));
    }
  }
}

}  // namespace vexil
