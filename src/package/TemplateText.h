#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// A built-in template ("SETUP_XML", "HTML") with placeholders of the form
// "---Name---". Each ReplaceFirst fills the first placeholder of that name
// that is still open, so the values are filled in template order exactly as
// a plain first-occurrence replacement would, except that a value which
// itself contains placeholder text is never taken for a placeholder.
class TTemplateText
{
  public:
    explicit TTemplateText(const QString &text);

    // Loads the resource ":/<name>"; throws EVwaError when it is missing.
    static TTemplateText FromResource(const char *name);

    void ReplaceFirst(const QString &name, const QString &value);
    QString Text() const;

  private:
    struct TSegment {
        QString Text;
        bool IsPlaceholder = false; // an open "---Name---"
    };
    std::vector<TSegment> Segments;
};
