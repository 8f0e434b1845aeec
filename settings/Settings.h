#pragma once

#include <QString>

// Where the settings live, what they are called and what they are when none is
// stored: one home for the window, the tests and the benchmarks.
namespace Settings {

// "Varnello.ini" in the user's configuration folder.
QString FileName();

extern const QString Section; // "Client"

extern const QString HostKey;
extern const QString PortKey;
extern const QString SavePassKey;
extern const QString PasswordKey;

// Used when a key is missing, and before any settings are loaded.
extern const QString DefaultHost; // "127.0.0.1"
constexpr int DefaultPort = 55443;
// Read when "SavePass" is missing: a first start does not store the password.
constexpr bool DefaultSavePass = false;
// The box as the window is built, before the stored choice replaces it.
constexpr bool InitialSavePass = true;

} // namespace Settings
