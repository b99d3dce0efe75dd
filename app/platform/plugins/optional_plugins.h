// The parts of the program that bring big libraries with them (charts, the camera and sounds, PDF
// rendering, Bluetooth) are plugins beside the program, loaded the first time one is needed, so
// that the first window maps none of those libraries. A plugin links Qt only, never a Kemora
// library: it implements an interface declared in this folder and gets what it needs through it.
#pragma once

#include <QObject>
#include <QString>

namespace kemora::plugins {

// The file of the plugin `name`: kemora_<name>.so (kemora_<name>.dll on Windows).
QString fileName(const QString& name);

// The plugin `name` from the plugins' folder, loaded on the first call and kept for the run (the
// libraries it brings are not unloaded safely); nullptr when the installation has none or the file
// is not a Qt plugin. Thread-safe.
QObject* instance(const QString& name);

template <class Interface>
Interface* load(const QString& name) {
    return qobject_cast<Interface*>(instance(name));
}

// The same by a plugin's name constant: `plugins::load<MediaPlugin>(kMediaPlugin)`.
template <class Interface>
Interface* load(const char* name) {
    return load<Interface>(QString::fromLatin1(name));
}

// The folder searched: the program's own folder. Only a test sets another one (its build's); no
// setting or environment variable can point the program at a library to load.
QString folder();
void setFolder(const QString& folder);

}  // namespace kemora::plugins
