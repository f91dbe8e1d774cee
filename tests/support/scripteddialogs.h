#pragma once
// A scripted stand-in for the dialogs: records every request exactly and
// answers from a plan. A request without a planned answer gets the
// preselected button (a message), an empty text or no colour, and is
// remembered as unplanned so a test can fail on it.
#include <QColor>
#include <QList>
#include <QString>
#include <deque>
#include <optional>
#include <variant>

#include "common/dialogs.h"

class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, Color };
    struct Request {
        Kind kind = Kind::Message;
        QString text; // message text or prompt
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        std::optional<MsgAnswer> defaultButton;
        QString defaultText; // input box default, file dialog folder
        QString filter;
    };
    using Answer = std::variant<MsgAnswer, QString, std::optional<QColor>>;

    QList<Request> requests;
    int unplanned = 0;

    void plan(MsgAnswer a) { m_plan.push_back(a); }
    void planText(const QString& t) { m_plan.push_back(t); }
    void planColor(std::optional<QColor> c) { m_plan.push_back(c); }
    bool planUsedUp() const { return m_plan.empty(); }
    void clear()
    {
        requests.clear();
        m_plan.clear();
        unplanned = 0;
    }

    // Texts of the message boxes shown, in order.
    QStringList messages() const
    {
        QStringList out;
        for (const Request& r : requests)
            if (r.kind == Kind::Message)
                out << r.text;
        return out;
    }
    const Request& last() const { return requests.back(); }

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                      std::optional<MsgAnswer> defaultButton) override
    {
        requests.append({Kind::Message, text, title, buttons, icon, defaultButton, {}, {}});
        if (auto a = take<MsgAnswer>())
            return *a;
        ++unplanned;
        if (defaultButton)
            return *defaultButton;
        return (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        requests.append({Kind::Input, prompt, title, MsgButtons::OkCancel, MsgIcon::None, {}, defaultText, {}});
        if (auto a = take<QString>())
            return *a;
        ++unplanned;
        return QString();
    }
    QString openFile(const QString& title, const QString& folder, const QString& filter) override
    {
        requests.append({Kind::OpenFile, {}, title, MsgButtons::OkCancel, MsgIcon::None, {}, folder, filter});
        if (auto a = take<QString>())
            return *a;
        ++unplanned;
        return QString();
    }
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override
    {
        requests.append({Kind::Color, initial.name(), title, MsgButtons::OkCancel, MsgIcon::None, {}, {}, {}});
        if (auto a = take<std::optional<QColor>>())
            return *a;
        ++unplanned;
        return std::nullopt;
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
