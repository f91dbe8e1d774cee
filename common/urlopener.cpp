/*
 * Checks an address before the desktop sees it: only http or https with a host reaches the opener,
 * and a refusal or a failure shows a message and returns false.
 */
#include "common/urlopener.h"

#include "common/dialogs.h"

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool openWebAddress(UrlOpener& opener, Dialogs& dialogs, const QUrl& url)
{
    // toDisplayString leaves a password in the address out of the message.
    const QString shown = url.toDisplayString();
    if (!isWebAddress(url)) {
        dialogs.message(QStringLiteral("„%1“ není webová adresa, program ji proto neotevře.").arg(shown),
                        MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!opener.open(url)) {
        dialogs.message(QStringLiteral("Webovou stránku %1 se nepodařilo otevřít.\n\nZkontrolujte, zda je v počítači "
                                       "nastaven výchozí webový prohlížeč.")
                            .arg(shown),
                        MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}
