#pragma once
// One person as the record view shows it, for the windows of the history:
// the name, the field of activity, the dates, the text with its links and
// bold passages, the photo; fields marked in light red (the fields a version
// changed).
#include <QWidget>

#include "common/personrecord.h"

class QLabel;
class QLineEdit;
class QTextEdit;

class PersonCard : public QWidget {
    Q_OBJECT
public:
    // prefix: the object names of its boxes ("Kos" gives TextKos(0)..(4),
    // TextKosText and PictureKos).
    explicit PersonCard(const QString& prefix, QWidget* parent = nullptr);

    // The person with its photo (null: none); marked: the fields
    // (FieldBit) shown in light red.
    void showPerson(const PersonRecord& person, const QImage& photo, quint8 marked = 0);
    void clear();

private:
    QLineEdit* m_boxes[5] = {}; // name, activity, birth, death, photo name
    QLabel* m_sex = nullptr;
    QTextEdit* m_text = nullptr;
    QLabel* m_photo = nullptr;
};
