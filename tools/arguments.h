#pragma once
// The arguments of one almanor-db subcommand, read by the rules its row of
// the subcommand table gives: the one file argument (a database file, a CSV,
// a folder) and the options, each a flag or an option with a value.
//
// Commands tell wrong arguments in one of three ways, the way each has
// always told them:
//   Named     "Volbě X chybí hodnota.", "Neznámá volba: X",
//             "Nadbytečný argument: X" (an option's own check tells its
//             problem as the option is read);
//   Unknown   "Neznámý argument: X" for whatever does not fit, an option
//             without its value too, the usage after it when the rules say so;
//   FileAlone the file alone, whatever it looks like: any other number of
//             arguments is told by the usage.
// A missing file or required option is told by the command's usage.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct OptionRule {
    // The name the handler asks for, and another name of it ("--output" for "-o").
    QString name;
    QString alias;
    bool takesValue = false;
    // Given (with a value that is not empty), or the usage is told.
    bool required = false;
    // The value may also stand in the same argument: "--format=csv".
    bool inlineValue = false;
    // Checks a value as it is read: the problem as the user is told it,
    // empty for a good value.
    QString (*check)(const QString& value) = nullptr;

    static OptionRule flag(const QString& name);
    static OptionRule valued(const QString& name);
    OptionRule alsoNamed(const QString& otherName) const;
    OptionRule needed() const;
    OptionRule alsoInline() const;
    OptionRule checkedBy(QString (*valueCheck)(const QString& value)) const;
};

struct ArgumentRules {
    enum class Complaints { Named, Unknown, FileAlone };
    Complaints complaints = Complaints::Named;
    // An argument beginning so is an option, any other the file.
    QString optionMark = QStringLiteral("--");
    QList<OptionRule> options;
    // Unknown: the usage follows "Neznámý argument: X".
    bool usageAfterUnknown = false;

    static ArgumentRules named(const QList<OptionRule>& options = {});
    static ArgumentRules unknown(const QString& optionMark, const QList<OptionRule>& options, bool usageAfterUnknown);
    static ArgumentRules fileAlone();
};

class Arguments {
public:
    // The file argument; empty when none was given.
    const QString& file() const { return m_file; }
    // Whether the option (by its name) was given.
    bool has(const QString& option) const { return m_given.contains(option); }
    // The option's value, the last one given; empty when it was not.
    QString value(const QString& option) const { return m_given.value(option); }

    struct Problem {
        QString complaint;  // the lines to tell, empty for the usage alone
        bool usage = false; // the command's usage is told after it
        bool any() const { return usage || !complaint.isEmpty(); }
    };
    // Reads args by rules; a problem tells why they do not make the command.
    static Arguments read(const QStringList& args, const ArgumentRules& rules, Problem& problem);

private:
    QString m_file;
    QHash<QString, QString> m_given;
};
