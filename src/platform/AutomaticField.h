#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class SegmentedControl;

// A text field whose value the program makes from other fields unless the user chooses to type it, a
// segmented control choosing between the two. While the value is made the field is greyed out and holds the
// value made of what the other fields hold now: choosing the made value makes it at once, so that nothing
// typed by hand stays behind where the user can no longer change it, and no refusal is ever about a value
// the user cannot reach.
class AutomaticField : public QObject {
public:
    // Makes the value of the sources' texts joined in order; an empty value leaves the field with the value
    // the program gave it last (the name proposed when the window opened, say).
    using Maker = std::function<QString(const QString& joined)>;

    AutomaticField(QLineEdit& field, SegmentedControl& choice, int typedSegment, QObject* parent);

    // The fields whose edits make the value anew.
    void setSources(const QList<QLineEdit*>& sources, Maker make);
    bool isTyped() const;
    // Greys the field out or opens it to typing as the control chooses; a made value is made anew.
    void follow();
    // Makes the value anew from the sources, unless the user types it.
    void remake();
    // Where the user mends a refused value: the field while it is typed, else the first of its sources.
    QWidget& refusedField() const;

private:
    QLineEdit& m_field;
    SegmentedControl& m_choice;
    const int m_typedSegment;
    QList<QLineEdit*> m_sources;
    Maker m_make;
    // What the program put into the field last; kept while the user types.
    QString m_given;
};
