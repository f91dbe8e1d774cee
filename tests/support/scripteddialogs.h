#pragma once
// The dialogs of a test: every request recorded, answered from a plan. A
// request without a planned answer gets what a user pressing Enter gets (the
// preselected button, an empty text, no colour, nothing printed) and counts
// as unplanned, so a test can fail on it. A planned print prints into a PDF
// file.
#include <deque>
#include <variant>

#include "common/recordingdialogs.h"

class ScriptedDialogs final : public RecordingDialogs {
public:
    // A print made into the PDF file pdfPath.
    struct PrintTo {
        QString pdfPath;
    };
    using Answer = std::variant<MsgAnswer, QString, std::optional<QColor>, PrintTo>;

    int unplanned = 0;

    void plan(MsgAnswer a) { m_plan.push_back(a); }
    void planText(const QString& t) { m_plan.push_back(t); }
    void planColor(std::optional<QColor> c) { m_plan.push_back(c); }
    void planPrint(const QString& pdfPath) { m_plan.push_back(PrintTo{pdfPath}); }
    bool planUsedUp() const { return m_plan.empty(); }
    void clear()
    {
        requests.clear();
        m_plan.clear();
        unplanned = 0;
    }

protected:
    MsgAnswer answerMessage(MsgButtons buttons, std::optional<MsgAnswer> defaultButton) override
    {
        if (auto a = take<MsgAnswer>())
            return *a;
        ++unplanned;
        return preselected(buttons, defaultButton);
    }
    QString answerText() override
    {
        if (auto a = take<QString>())
            return *a;
        ++unplanned;
        return {};
    }
    std::optional<QColor> answerColor() override
    {
        if (auto a = take<std::optional<QColor>>())
            return *a;
        ++unplanned;
        return std::nullopt;
    }
    QString answerPrint() override
    {
        if (auto a = take<PrintTo>())
            return a->pdfPath;
        ++unplanned;
        return {};
    }

private:
    template <typename T> std::optional<T> take()
    {
        if (m_plan.empty() || !std::holds_alternative<T>(m_plan.front()))
            return std::nullopt;
        T v = std::get<T>(m_plan.front());
        m_plan.pop_front();
        return v;
    }
    std::deque<Answer> m_plan;
};
