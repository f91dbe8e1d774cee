#pragma once
// One run of almanor-db in the test's process: its exit status and what it
// wrote to standard output and standard error.
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "tools/dbcommands.h"

struct DbToolRun {
    int code = 0;
    QString out, err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

inline DbToolRun runDbToolCaptured(const QStringList& args)
{
    DbToolRun r;
    QTextStream out(&r.out), err(&r.err);
    r.code = runDbTool(args, out, err);
    out.flush();
    err.flush();
    return r;
}
