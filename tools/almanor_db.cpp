// almanor-db: inspect, export, import and search person database files.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "tools/dbcommands.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // The application object must exist before arguments() is called. mid(1) drops the program
    // name: "almanor-db day a.dat" passes on "day" and "a.dat".
    const int code = runDbTool(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
