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
//
// Each program remembers the folder of its last start; when the folder of a
// start differs, it tells the user which folder is used now and why, since
// the two folders hold different data.
#include <QString>
#include <QStringList>
#include <functional>

// Why the folder was chosen.
enum class DataFolderReason {
    PortableProgramFolder, // the program folder holds the databases and may be written
    ProgramFolderReadOnly, // the program folder holds the databases but cannot be written
    NoDataInProgramFolder, // the program folder holds no databases (installed for the whole system)
};

struct DataFolderChoice {
    QString folder;        // where the programs read and write
    QString programFolder; // the folder of the program the choice was made for
    DataFolderReason reason = DataFolderReason::PortableProgramFolder;
    QString seededFrom; // the installed data copied into it (empty: none)
    QStringList seeded; // the files copied now (relative paths)
    QString problem;    // a Czech message when the user folder could not be made or filled
};

// executableFolder: the folder of the program; installedData: the system's
// copy of the data (e.g. /usr/share/almanor; empty: executableFolder/../share/almanor);
// userFolder: the user's data folder (empty: ~/.local/share/almanor);
// writable: whether a folder may be written (empty: the file system's answer).
using FolderWritable = std::function<bool(const QString& folder)>;
DataFolderChoice chooseDataFolder(const QString& executableFolder, const QString& installedData = {},
                                  const QString& userFolder = {}, const FolderWritable& writable = {});

// True when the two paths name the same folder.
bool sameFolder(const QString& a, const QString& b);

// The message of a start whose data folder differs from the one remembered
// from the last start: both folders, in native form, and why this one is
// used. Empty when nothing was remembered (the first start) or the folder
// is the same.
QString dataFolderChangeMessage(const QString& remembered, const DataFolderChoice& choice);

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
