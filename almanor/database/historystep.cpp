/*
 * Brackets a table change between beginStep and a single endStep, whether the caller ends it,
 * withdraws it or just leaves the scope.
 */
#include "almanor/database/historystep.h"

#include "almanor/database/databasejournal.h"

HistoryStep::HistoryStep(DatabaseJournal* journal, StepKind kind, const QString& summary)
    : m_journal(journal)
{
    if (m_journal)
        m_journal->beginStep(kind, summary);
}

HistoryStep::~HistoryStep()
{
    end();
}

void HistoryStep::end(const QString& summary)
{
    if (!m_open)
        return;
    m_open = false;
    if (m_journal)
        m_journal->endStep(summary);
}

void HistoryStep::withdraw()
{
    end();
    if (m_journal)
        m_journal->withdrawStep();
    // Cleared so that a second withdraw cannot reach the journal again.
    m_journal = nullptr;
}
