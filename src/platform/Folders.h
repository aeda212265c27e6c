#pragma once
// The folders the program works in. Every folder is returned as an absolute
// path ending with "/", ready for a file name to be appended; an empty text
// means the folder could not be determined. Nothing here creates a folder
// except the private temporary folder. All functions may be called from any
// thread.
#include <QString>

namespace bl {

class Folders {
public:
    // $XDG_DATA_HOME (default ~/.local/share) of the current user.
    static QString userDataHome();
    // The first folder of $XDG_DATA_DIRS (default /usr/local/share), shared
    // by all users.
    static QString commonDataHome();
    // userDataHome() + "TORVIK Software/Bralinovka/".
    static QString appData();

    // The folder of the running program file.
    static QString programFolder();
    static QString programFile();

    // Where a file or folder that ships with the program ("svet.map",
    // "Jazyky") is: beside the executable, else in ../share/bralinovka/ of
    // an installed program. When neither exists, the place beside the
    // executable, so that a message names where it was looked for. Folders
    // come without a trailing "/" here, as `name` was given.
    static QString programDataPath(const QString& name);
    static QString programDataPath(const QString& name, const QString& programFolder);

    // The private folder of this run (mode 0700, below QDir::tempPath(), or
    // below appData() when the system's temp folder is not usable), created
    // on first use; empty when none could be created.
    static QString tempFolder();
    // Deletes the folder with everything in it; the next tempFolder() call
    // creates a new one. The main window calls it when it closes.
    static void removeTempFolder();
};

}  // namespace bl
