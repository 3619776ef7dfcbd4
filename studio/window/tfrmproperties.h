#pragma once
// The book properties dialog "Свойства книги": the main window fills it from the book settings,
// shows it modally and, after OK, reads it back. It keeps the tab it was left on.

#include "book/booksettings.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qv {

class TfrmProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProperties(QWidget *parent = nullptr);

    void fillFrom(const BookSettings &settings);
    // Reads every control back into its setting.
    void readInto(BookSettings &settings) const;

    QTabWidget *PageControl1;
    QLineEdit *eTitle;
    QLineEdit *eAuthor;
    QLineEdit *eKeyWord;
    QLineEdit *eTheme;
    QPlainTextEdit *mOpis;
    QComboBox *cbFormat;
    QComboBox *cbOrientation;
    QSpinBox *seMrgTop;
    QSpinBox *seMrgLeft;
    QSpinBox *seMrgBottom;
    QSpinBox *seMrgRight;
    QCheckBox *chbNumb;
    QCheckBox *chbMirror;
    QComboBox *cbValign;
    QComboBox *cbAlign;
    QDoubleSpinBox *seStartPage;
    QButtonGroup *rgBreak;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QWidget *createMainTab();
    QWidget *createPageTab();
    QWidget *createSettingsTab();

    // The description as the book gave it and as the memo showed it: a description left alone
    // is read back as it came, whatever its line ends.
    QString m_filledOpis;
    QString m_shownOpis;
};

} // namespace qv
