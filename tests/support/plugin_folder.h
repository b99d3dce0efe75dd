// The folder the plugin loader searches, changed for a test: `PluginFolder` points it elsewhere while it
// lives; `WithoutPlugins` is an installation without the optional plugins (an empty folder). Both put
// the folder before them back (the build's, set by the test main). A plugin once looked for in a folder
// stays as it was found for the run, so each instance looks in a new folder.
#pragma once

#include "app/platform/plugins/optional_plugins.h"

#include <QTemporaryDir>

namespace kemora::test {

class PluginFolder {
public:
    explicit PluginFolder(const QString& folder) : m_saved(plugins::folder()) { plugins::setFolder(folder); }
    ~PluginFolder() { plugins::setFolder(m_saved); }
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;
    const QString& before() const { return m_saved; }

private:
    QString m_saved;
};

class WithoutPlugins {
public:
    bool isValid() const { return m_empty.isValid(); }

private:
    QTemporaryDir m_empty;
    PluginFolder m_folder{m_empty.path()};
};

}  // namespace kemora::test
