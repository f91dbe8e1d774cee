/*
 * Builds the JSON pieces that the history commands put together into answers, with strings passing
 * through jsonString for quoting. stepFields leaves its object open for the caller to extend and
 * close, while personRef and fieldsJson return closed ones.
 */
#include "tools/historyjson.h"

#include <QDateTime>
#include <QStringList>

#include "almanor/answers/jsonanswers.h"
#include "common/recordingdialogs.h"
#include "common/textutil.h"

// Takes milliseconds since 1970 and gives local time to the second without an offset, so the same
// step reads differently in another time zone.
QString historyTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate);
}

QString stepFields(const StepHead& head)
{
    // The three texts go in with one arg call, so a summary containing "%4" is not taken for a
    // placeholder, as it could be with chained calls.
    return QStringLiteral("{\"step\": %1, \"time\": %2, \"kind\": %3, \"summary\": %4")
        .arg(head.id)
        .arg(jsonString(historyTime(head.time)), jsonString(stepKindWord(head.kind)), jsonString(head.summary));
}

QString personRef(const QString& name, const QString& birth)
{
    return QStringLiteral("{\"name\": %1, \"birth\": %2}").arg(jsonString(name), jsonString(birth));
}

QString fieldsJson(const PersonRecord& p)
{
    return QStringLiteral("{\"name\": %1, \"activity\": %2, \"birth\": %3, \"death\": %4, \"photo\": %5, \"text\": %6, "
                          "\"sex\": %7}")
        .arg(jsonString(trimBlanks(p.Name)), jsonString(trimBlanks(p.Activity)), jsonString(trimBlanks(p.BirthDate)),
             jsonString(trimBlanks(p.DeathDate)), jsonString(trimBlanks(p.PhotoFile)),
             jsonString(trimBlanks(p.Text.toString())), jsonString(trimBlanks(p.Sex)));
}

// The order follows the list below, not the bits: kText with kName gives ["name", "text"]. Mask 0
// gives [].
QString fieldNames(quint8 mask)
{
    const std::pair<quint8, const char*> names[] = {{FieldBit::kName, "name"},       {FieldBit::kActivity, "activity"},
                                                    {FieldBit::kBirthDate, "birth"}, {FieldBit::kDeathDate, "death"},
                                                    {FieldBit::kPhotoFile, "photo"}, {FieldBit::kText, "text"},
                                                    {FieldBit::kSex, "sex"}};
    QStringList out;
    for (const auto& [bit, name] : names)
        if (mask & bit)
            out << jsonString(QString::fromLatin1(name));
    return u'[' + out.join(QStringLiteral(", ")) + u']';
}

void tellMessages(RecordingDialogs& dialogs, QTextStream& err)
{
    for (const QString& m : dialogs.messages())
        err << m << "\n";
    dialogs.requests.clear();
}
