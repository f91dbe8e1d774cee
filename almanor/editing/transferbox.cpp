#include "editing/transferbox.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "database/appstate.h"

bool UlozDoTrezoru(AppState& s)
{
    const int pos = s.CurrentIndex;
    if (pos < 1 || pos > s.PersonCount || s.Persons.size() < 1)
        return false; // nobody shown
    const QString held = trimBlanks(s.Persons[0].Name);
    if (!held.isEmpty()) {
        const MsgAnswer a = s.dialogs.message(QStringLiteral("V přenosné schránce je již uložena osoba: ") + held
                                                  + u'\n' + QStringLiteral("Chcete ji přepsat?"),
                                              MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    s.Persons[0] = s.Persons[pos];
    s.TransferBoxFilled = true;
    return true;
}
