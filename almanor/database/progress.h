#pragma once
// The progress of a long piece of work (reading a file, scanning the table):
// shown with its maximum, moved, hidden. The work reports it; the main
// window's progress bar shows it.
#include <QObject>

class Progress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void start(int maximum) { Q_EMIT started(maximum); }
    void move(int value) { Q_EMIT moved(value); }
    void finish() { Q_EMIT finished(); }

Q_SIGNALS:
    void started(int maximum);
    void moved(int value);
    void finished();
};
