#pragma once
// A settings folder of the test program's own. Test programs run side by side (ctest -j), and
// those that write the same settings (the last design, the print run, the printer offsets) would
// otherwise change what the others read. Make it before the first QSettings is opened: a test
// object's member is made after the application and before any test runs.

#include <QSettings>
#include <QTemporaryDir>

class OwnSettings {
public:
    OwnSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
    }
    bool IsValid() const { return m_folder.isValid(); }

private:
    QTemporaryDir m_folder;
};
