#pragma once
// The formula window: the author types one formula in the formula language, sees it typeset
// while typing and accepts or cancels it. The studio makes one at start-up and reuses it for
// every formula: it sets FormulaEditMode, shows the window modally and, after "Вставить" or
// "Изменить", takes the picture of Image and the text of editInsert.
//
// Every change of the text, the size, the colour or a style button renders the preview afresh
// (createFormula); a text that does not render leaves a blank preview without a message. The
// accept button does not close the window on such a text: it raises AcceptRefused with the
// reason instead, so a blank picture is never handed to the studio as a formula and the text
// stays for the author to mend, the caret where a syntax error's message says. Neither Enter nor Esc closes the window.

#include "formula/window/formulahelp.h"
#include "formula/window/tokeninsertion.h"
#include "platform/canvas/color.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace qv {

class TImage;
class TRVColorCombo;
class TTokenSpeedButton;
struct FormulaLook;

// 1: the window changes an existing formula; anything else: a new formula. Written by the
// studio before every showing.
extern quint8 FormulaEditMode;
// The colour the next rendering draws in.
extern TColor FormulaColor;

// What the accept button says about an empty formula field.
inline const QString kNoFormulaText = QStringLiteral("Введите формулу");

class TfrmFormuls : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFormuls(QWidget *parent = nullptr);
    ~TfrmFormuls() override;

    // Renders the text of editInsert into Image.
    void createFormula();
    // Why the current text did not render; empty after a successful rendering.
    QString RenderError() const { return m_renderError; }

    // Controls.
    QLabel *Label1 = nullptr;
    QLineEdit *editInsert = nullptr;
    QLabel *Label2 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    TImage *Image = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QComboBox *cbFontSize = nullptr;
    TRVColorCombo *RVColorCombo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;

    // The token button of the given token, or nullptr.
    TTokenSpeedButton *tokenButton(const QString &token) const;

    FormulaHelp help;

    // Event handlers.
    void FormCreate();
    void FormShow();
    void editInsertChange();
    void cbFontSizeChange();
    void RVColorCombo1ColorChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void btnMainClick(TTokenSpeedButton *button);
    void btnMainScClick(TTokenSpeedButton *button);
    void btnFunctClick(TTokenSpeedButton *button);
    void btnMainMouseEnter(TTokenSpeedButton *button);
    void btnMainScMouseEnter(TTokenSpeedButton *button);
    void btnMainMouseLeave();
    void btnMainScMouseLeave();
    void Button1Click();

    void setVisible(bool visible) override;

signals:
    // The accept button was pressed while the text does not render; `message` says why.
    void AcceptRefused(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createFormatGroup();
    void createTokenGroups();
    void connectSignals();
    FormulaLook look() const;
    void setHelpLines(const QStringList &lines);
    // The text of editInsert with its selection, and an edit of it put back: the new text
    // renders, the field takes the focus and the caret goes where the edit says.
    TextSelection selection() const;
    void applyEdit(const TextEdit &edit);
    // Says why the text cannot be accepted; a syntax error's position (in the folded text) puts
    // the caret at the fault first.
    void refuseAt(const QString &message, int foldedPosition);

    QList<TTokenSpeedButton *> m_tokenButtons;
    QString m_renderError;
    int m_renderErrorPosition = 0;
};

} // namespace qv
