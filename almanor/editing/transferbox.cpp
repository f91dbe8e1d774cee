#include "editing/transferbox.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "search/navigation.h"

bool UlozDoTrezoru(AppState& s)
{
    const int pos = Navigation::of(s).current();
    if (!s.table.contains(pos))
        return false; // nobody shown
    const QString held = trimBlanks(s.table.transferBox().Name);
    if (!held.isEmpty()) {
        const MsgAnswer a = s.dialogs.message(QStringLiteral("V přenosné schránce je již uložena osoba: ") + held
                                                  + u'\n' + QStringLiteral("Chcete ji přepsat?"),
                                              MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    s.table.putInTransferBox(s.table.at(pos));
    return true;
}
