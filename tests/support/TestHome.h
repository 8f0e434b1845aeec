#pragma once

#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A home of the test's own for as long as it lives: the program's settings file
// lands in a fresh temporary folder, never in the user's.
class TTestHome
{
public:
    TTestHome()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_folder.path().toLocal8Bit());
    }

    QString Path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
