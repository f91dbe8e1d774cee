// The toolkit's own texts in Czech once its translation is loaded: the
// buttons of its dialogs and the context menu of a text box.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "common/toolkittranslation.h"

// Installs the toolkit's Czech translation once, then compares texts that the toolkit itself
// supplies. QtTest runs initTestCase first and runs no other test if it fails or skips, so the
// others can rely on the translation being in place.
class TestToolkitTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm")))
            QSKIP("qtbase_cs.qm is missing: the Debian package qt6-translations-l10n (scripts/deps.sh) brings it");
        QVERIFY(installToolkitTranslation(*QCoreApplication::instance()));
    }

    void dialogButtonsAreCzech()
    {
        const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }

    void textBoxMenuIsCzech()
    {
        QLineEdit edit(QStringLiteral("text"));
        // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList captions;
        // An entry's text may carry its shortcut after a tab, so only the part before the first
        // tab is compared.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text().section(u'\t', 0, 0);
        QCOMPARE(captions,
                 (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"}));
    }
};

// Widgets need a QApplication, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestToolkitTranslation)
#include "test_toolkittranslation.moc"
