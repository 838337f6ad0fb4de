#pragma once

#include <QString>
#include <QVariant>

// One form field or label as it enters the form-mail script, with the place it has on the page: the mail
// lists the answers as a person reads the form.
class FormSortHelper {
public:
    QString formMessageBody() const { return m_formMessageBody; }
    void setFormMessageBody(const QString& text) { m_formMessageBody = text; }
    QString formMessageBody_quote() const { return m_formMessageBody_quote; }
    void setFormMessageBody_quote(const QString& text) { m_formMessageBody_quote = text; }
    int formYPosition() const { return m_formYPosition; }
    void setFormYPosition(int y) { m_formYPosition = y; }
    int formXPosition() const { return m_formXPosition; }
    void setFormXPosition(int x) { m_formXPosition = x; }
    int formWidth() const { return m_formWidth; }
    void setFormWidth(int width) { m_formWidth = width; }
    int formHeight() const { return m_formHeight; }
    void setFormHeight(int height) { m_formHeight = height; }
    // The question the field answers: its form tag, which its label shares.
    int formTag() const { return m_formTag; }
    void setFormTag(int tag) { m_formTag = tag; }
    // A label, which asks the question its fields answer.
    bool formQuestion() const { return m_formQuestion; }
    void setFormQuestion(bool question) { m_formQuestion = question; }
    QString formBodyString() const { return m_formBodyString; }
    void setFormBodyString(const QString& html) { m_formBodyString = html; }

    QVariant valueForKey(const QString& key) const
    {
        return key == QLatin1String("formYPosition") ? QVariant(m_formYPosition) : QVariant();
    }

private:
    QString m_formMessageBody;
    QString m_formMessageBody_quote;
    int m_formYPosition = 0;
    int m_formXPosition = 0;
    int m_formWidth = 0;
    int m_formHeight = 0;
    int m_formTag = 0;
    bool m_formQuestion = false;
    QString m_formBodyString;
};
