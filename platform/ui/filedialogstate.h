#pragma once
// An open or save dialog kept by its owner for all its commands: every command sets the
// properties it needs and nothing resets them, so a later command sees what the last one left.
// Filters are written as "Name|*.ext|Name|*.a;*.b"; the chosen entry (counted from 1) stays as
// the dialog's selection. A name chosen without an extension gets the chosen entry's first
// extension ("*.rtf" gives "rtf"), or the default extension when the entry names none. Executing
// shows a QFileDialog; tests answer it without a window through an answerer.

#include <QFlags>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace qv {

class FileDialogState {
public:
    enum class Kind { Open, Save };
    enum class Option {
        PathMustExist = 0x1,
        FileMustExist = 0x2,
        OverwritePrompt = 0x4,
        HideReadOnly = 0x8,
        NoReadOnlyReturn = 0x10,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Answers an execution instead of a window: the chosen path, or nothing for Cancel.
    using Answerer = std::function<std::optional<QString>(const FileDialogState &)>;

    explicit FileDialogState(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString defaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString &ext) { m_defaultExt = ext; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    Options options() const { return m_options; }
    void setOptions(Options options) { m_options = options; }

    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }

    // Shows the dialog. On OK, fileName() is the chosen path (an extension added when the name
    // has none) and filterIndex() the chosen entry, and true is returned; on Cancel nothing
    // changes.
    bool execute(QWidget *parent);

    // The filter in Qt's form: "Name (*.ext);;Name (*.a *.b)".
    QString qtFilter() const;

private:
    QString withDefaultExt(const QString &path) const;
    // The extension a name without one gets under the filter entry `index`.
    QString extensionFor(int index) const;

    Kind m_kind;
    QString m_defaultExt;
    QString m_fileName;
    QString m_filter;
    QString m_title;
    int m_filterIndex = 1;
    Options m_options;
    Answerer m_answerer;
};

} // namespace qv

Q_DECLARE_OPERATORS_FOR_FLAGS(qv::FileDialogState::Options)
