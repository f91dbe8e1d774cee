/*
 * Copies the current person of the navigation into the table's transfer box, asking first when a
 * named person is already there, and builds the message that confirms it.
 */
#include "almanor/editing/transferbox.h"

#include "almanor/database/persontable.h"
#include "almanor/search/navigation.h"
#include "common/dialogs.h"
#include "common/textutil.h"

bool storeInTransferBox(PersonTable& table, const Navigation& navigation, Dialogs& dialogs)
{
    const int pos = navigation.current();
    if (!table.contains(pos))
        return false; // nobody shown
    // Only the name decides whether the box counts as filled: a held person whose name is blank is
    // replaced without a question.
    const QString held = trimBlanks(table.transferBox().Name);
    if (!held.isEmpty()) {
        const MsgAnswer a = dialogs.message(QStringLiteral("V přenosné schránce je již uložena osoba: ") + held + u'\n'
                                                + QStringLiteral("Chcete ji přepsat?"),
                                            MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
        // Any answer but Yes leaves the box untouched.
        if (a != MsgAnswer::Yes)
            return false;
    }
    table.putInTransferBox(table.at(pos));
    return true;
}

QString transferBoxStoredText(const QString& name)
{
    return QStringLiteral("Osoba %1 je uložena v přenosné schránce.").arg(trimBlanks(name));
}
