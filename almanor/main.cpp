// almanor: the encyclopedia of personalities.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Almanor"));
    QLabel placeholder(QStringLiteral("Almanor"));
    placeholder.show();
    return app.exec();
}
