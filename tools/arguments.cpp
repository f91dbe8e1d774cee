/*
 * Turns a subcommand's argument list into one file name and a table of option values, under rules
 * that are built as plain values. The builders each return a fresh or copied rule, so calls chain,
 * as in OptionRule::valued("-o").needed(). Unless the file stands alone, reading goes left to
 * right and stops at the first complaint; the test for a missing file or required option comes
 * after the last argument. The returned Arguments may therefore be half filled, and a caller has
 * to look at the Problem before using them.
 */
#include "tools/arguments.h"

namespace {

// The pointer leads into rules.options, so it holds only while the rules live unchanged. An empty
// alias is skipped, or an empty argument would match the first option without an alias.
const OptionRule* ruleNamed(const ArgumentRules& rules, const QString& arg)
{
    for (const OptionRule& rule : rules.options)
        if (arg == rule.name || (!rule.alias.isEmpty() && arg == rule.alias))
            return &rule;
    return nullptr;
}

// The option whose value stands in arg itself ("--format=csv"), with the value.
const OptionRule* inlineRule(const ArgumentRules& rules, const QString& arg, QString& value)
{
    for (const OptionRule& rule : rules.options) {
        // The equals sign is part of the prefix: "--format=csv" gives "csv" and "--format=" an
        // empty value, while "--formats=csv" does not match "--format".
        const QString prefix = rule.name + u'=';
        if (rule.inlineValue && arg.startsWith(prefix)) {
            value = arg.mid(prefix.size());
            return &rule;
        }
    }
    return nullptr;
}

} // namespace

OptionRule OptionRule::flag(const QString& name)
{
    OptionRule rule;
    rule.name = name;
    return rule;
}

OptionRule OptionRule::valued(const QString& name)
{
    OptionRule rule = flag(name);
    rule.takesValue = true;
    return rule;
}

OptionRule OptionRule::alsoNamed(const QString& otherName) const
{
    OptionRule rule = *this;
    rule.alias = otherName;
    return rule;
}

OptionRule OptionRule::needed() const
{
    OptionRule rule = *this;
    rule.required = true;
    return rule;
}

OptionRule OptionRule::alsoInline() const
{
    OptionRule rule = *this;
    rule.inlineValue = true;
    return rule;
}

// A plain function pointer, so a lambda given here must capture nothing.
OptionRule OptionRule::checkedBy(QString (*valueCheck)(const QString& value)) const
{
    OptionRule rule = *this;
    rule.check = valueCheck;
    return rule;
}

ArgumentRules ArgumentRules::named(const QList<OptionRule>& options)
{
    ArgumentRules rules;
    rules.options = options;
    return rules;
}

ArgumentRules ArgumentRules::unknown(const QString& optionMark, const QList<OptionRule>& options,
                                     bool usageAfterUnknown)
{
    ArgumentRules rules;
    rules.complaints = Complaints::Unknown;
    rules.optionMark = optionMark;
    rules.options = options;
    rules.usageAfterUnknown = usageAfterUnknown;
    return rules;
}

ArgumentRules ArgumentRules::fileAlone()
{
    ArgumentRules rules;
    rules.complaints = Complaints::FileAlone;
    return rules;
}

Arguments Arguments::read(const QStringList& args, const ArgumentRules& rules, Problem& problem)
{
    using C = ArgumentRules::Complaints;
    Arguments a;
    problem = {};
    // Options are not looked up at all here, so even an argument such as "--x" is taken as the
    // file name.
    if (rules.complaints == C::FileAlone) {
        if (args.size() == 1)
            a.m_file = args[0];
        else
            problem.usage = true;
        return a;
    }
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const OptionRule* rule = ruleNamed(rules, arg);
        if (rules.complaints == C::Named) {
            if (rule && rule->takesValue) {
                if (i + 1 >= args.size()) {
                    problem.complaint = QStringLiteral("Volbě ") + arg + QStringLiteral(" chybí hodnota.\n");
                    return a;
                }
                // The next argument is the value whatever it looks like: "-o --force" gives -o the
                // value "--force", and --force is then not set.
                const QString& value = args[++i];
                if (rule->check) {
                    if (const QString bad = rule->check(value); !bad.isEmpty()) {
                        problem.complaint = bad + u'\n';
                        return a;
                    }
                }
                // Stored under the rule's name even when the alias was typed, so handlers ask for
                // one name; a repeated option replaces the earlier value.
                a.m_given.insert(rule->name, value);
            } else if (rule) {
                a.m_given.insert(rule->name, QString());
            } else if (arg.startsWith(rules.optionMark)) {
                problem.complaint = QStringLiteral("Neznámá volba: ") + arg + u'\n';
                return a;
            } else if (a.m_file.isEmpty()) {
                a.m_file = arg;
            } else {
                problem.complaint = QStringLiteral("Nadbytečný argument: ") + arg + u'\n';
                return a;
            }
            continue;
        }
        // Unknown: an option without its value is no option.
        QString inlineValue;
        // A valued option that ends the list fails this test and falls through to the branches
        // below, where it is treated like an argument that names no option.
        if (rule && rule->takesValue && i + 1 < args.size()) {
            a.m_given.insert(rule->name, args[++i]);
        } else if (rule && !rule->takesValue) {
            a.m_given.insert(rule->name, QString());
        } else if (const OptionRule* inlined = inlineRule(rules, arg, inlineValue)) {
            a.m_given.insert(inlined->name, inlineValue);
        } else if (a.m_file.isEmpty() && !arg.startsWith(rules.optionMark)) {
            a.m_file = arg;
        } else {
            problem.complaint = QStringLiteral("Neznámý argument: ") + arg + u'\n';
            problem.usage = rules.usageAfterUnknown;
            return a;
        }
    }
    bool whole = !a.m_file.isEmpty();
    // A flag needs only to be present, while a required option with a value also needs that value
    // to be non-empty: -o followed by "" still ends in the usage.
    for (const OptionRule& rule : rules.options)
        if (rule.required && (!a.has(rule.name) || (rule.takesValue && a.value(rule.name).isEmpty())))
            whole = false;
    problem.usage = !whole;
    return a;
}
