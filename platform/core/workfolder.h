#pragma once
// Work folders in the temporary folder. That folder is shared by every user of the machine, so
// the work folders ("QVMS", "chmDir") live in a folder of the user's own,
// "<temporary folder>/quirevane-<uid>" (TMPDIR moves it), and every folder on the way is made for
// the user alone (0700) when missing. An existing one must be a real folder owned by the user: a
// symbolic link, or a folder of someone else's, is refused with a message that names it, and
// nothing inside it is touched; the message also tells how to go on, with a temporary folder of
// the user's own. Files in work folders are created new, never opened through
// an entry someone else left there.

#include "platform/core/bytestream.h"
#include "platform/core/errors.h"
#include "platform/core/posixfile.h"
#include "platform/core/scopedoverride.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace qv {

namespace text::core {
inline const QString workFolderIsLinkFormat =
    QStringLiteral("Папка «%1» является ссылкой. Работать через ссылку во временной папке небезопасно.");
inline const QString workFolderForeignFormat =
    QStringLiteral("Папка «%1» принадлежит другому пользователю. Работать в ней небезопасно.");
inline const QString workFolderNotFolderFormat = QStringLiteral("«%1» не является папкой.");
inline const QString cannotMakeFolderFormat = QStringLiteral("Не могу создать папку «%1»: %2");
inline const QString fileErrorFormat = QStringLiteral("%1: %2");  // the file, the file error
// Follows every refusal: someone else's entry in the shared temporary folder cannot be removed
// by the user, so the way on is a temporary folder of the user's own.
inline const QString workFolderHowToGoOn = QStringLiteral(
    "Чтобы продолжить, создайте папку для временных файлов, доступную только вам, и запустите "
    "программу снова, указав эту папку в переменной окружения TMPDIR "
    "(например: mkdir -m 700 ~/tmp; TMPDIR=~/tmp quirevane).");
} // namespace text::core

// A work folder that may not be used: the reason, which names the folder, then how to go on.
class WorkFolderError : public Error {
public:
    explicit WorkFolderError(const QString &reason) : Error(reason + QLatin1Char('\n') + text::core::workFolderHowToGoOn) {}
};

// "<temporary folder>/quirevane-<uid>"; neither made nor checked.
QString userTempFolder();

enum class MissingFolder { Make, Fail, Leave };

// "<user's folder>/<name>", both checked and, with Make, made when missing. Throws
// WorkFolderError; with Fail, a missing folder throws FileError "File not found" naming it; with
// Leave, what is there is checked and a missing folder stays missing (a command that makes it
// later finds out first whether it could).
QString workFolder(const QString &name, MissingFolder missing = MissingFolder::Make);

// One folder: a real folder owned by the user, made for the user alone when missing. An own
// folder that others may enter is narrowed to the user. Throws WorkFolderError.
void makeOwnFolder(const QString &path);
void checkOwnFolder(const QString &path);

// Creates the file `path` anew for writing with `mode`: an entry of that name is removed first
// (a link is removed itself, never followed), then the file is made with O_EXCL | O_NOFOLLOW.
// Throws FileError whose message names the file.
PosixFile createNewFile(const QString &path, mode_t mode = 0600);
// Writes `bytes`, or what `produce` hands to the sink, into a new file at `path` (as above);
// throws FileError naming the file, which is then removed.
void writeNewFile(const QString &path, const QByteArray &bytes);
void writeNewFile(const QString &path, const std::function<void(ByteSink &)> &produce);

// The file error for a failed call on `path`: the file, then the run-time library's text.
FileError fileErrorAbout(const QString &path, int errnoValue);

// The user the work folders must belong to; the effective user unless a test installs another.
using WorkFolderOwner = ScopedOverride<uid_t(), struct WorkFolderOwnerTag>;

} // namespace qv
