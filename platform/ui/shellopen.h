#pragma once
// Handing a document or an address to the desktop, which opens it in the program registered for
// its type: started without waiting and without looking at the result. Tests watch what would
// be opened instead of opening it.

#include <QString>
#include <functional>

class QUrl;

namespace qv {

// Opens a local file.
void shellOpen(const QString &path);
// Opens an address (a web or mail address, or a file URL).
void shellOpenUrl(const QUrl &url);

// While an object of this class lives, what would be opened is handed to `open` instead.
class ShellOpenOverride {
public:
    using Open = std::function<void(const QUrl &url)>;
    explicit ShellOpenOverride(Open open);
    ~ShellOpenOverride();
    ShellOpenOverride(const ShellOpenOverride &) = delete;
    ShellOpenOverride &operator=(const ShellOpenOverride &) = delete;

private:
    Open m_previous;
};

} // namespace qv
