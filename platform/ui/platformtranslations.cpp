#include "platform/ui/platformtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace qv {

namespace {

// Qt's translation files lag behind Qt: texts that moved to a new context are still found
// under the context the files keep them in (the file dialogs' "Folder", "Unknown", "Drive").
class QtBaseTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString found = QTranslator::translate(context, sourceText, disambiguation, n);
        if (found.isEmpty() && context && std::strcmp(context, "QAbstractFileIconProvider") == 0)
            found = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        return found;
    }
};

} // namespace

bool setPlatformLanguage(const QLocale &locale)
{
    QLocale::setDefault(locale);
    static QPointer<QTranslator> installed;
    delete installed;
    auto *translator = new QtBaseTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace qv
