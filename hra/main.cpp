// Hra: the quiz on the persons of the almanor databases.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hadolin"));
    QLabel placeholder(QStringLiteral("Hadolin"));
    placeholder.show();
    return app.exec();
}
