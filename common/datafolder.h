#pragma once
// Where the programs keep their data: the databases, Pictures, data (the
// list files), memory.dat, the backups and the temporary file of a save.
//
// A program folder that holds the databases, or only the older version's
// databases waiting for their conversion, and can be written is used as it
// is (the portable program folder). A program installed for the whole
// system cannot write beside its executable: each user then gets a data
// folder of their own (~/.local/share/almanor), filled at the first start
// with the installed data. The file ".installed-data" in that folder names
// every installed file the folder has been given; a later start copies only
// installed files that are not named there (new in an updated package), so
// a file the user deleted never comes back and nothing of theirs is ever
// overwritten. almanor and Hra choose the same folder.
#include <QString>
#include <QStringList>

struct DataFolderChoice {
    QString folder;     // where the programs read and write
    QString seededFrom; // the installed data copied into it (empty: none)
    QStringList seeded; // the files copied now (relative paths)
    QString problem;    // a Czech message when the user folder could not be made or filled
};

// executableFolder: the folder of the program; installedData: the system's
// copy of the data (e.g. /usr/share/almanor; empty: executableFolder/../share/almanor);
// userFolder: the user's data folder (empty: ~/.local/share/almanor).
DataFolderChoice chooseDataFolder(const QString& executableFolder, const QString& installedData = {},
                                  const QString& userFolder = {});

// True when folder holds a database of the program (csr230.dat or svet230.dat).
bool holdsDatabases(const QString& folder);

// True when folder holds a database of the program or of its older version
// (csr204.dat or svet204.dat).
bool holdsProgramData(const QString& folder);

// The file of the user's data folder that names the installed files already
// given to it, one relative path a line. It stands beside the databases, out
// of Pictures and data, and its name begins with a dot.
inline constexpr char kInstalledDataRecord[] = ".installed-data";

// The folder a program that only reads the data uses (almanor-web): the one
// chooseDataFolder gives, found without making or filling anything. Before
// the user's folder holds the databases, the installed data themselves.
QString dataFolderToRead(const QString& executableFolder, const QString& installedData = {},
                         const QString& userFolder = {});
