#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

/// Every text that the screens show, by key, in UTF-8.
class Translation {
public:
    static Translation* shared();

    /// Loads the resource folder "language" into the shared table.
    static void initLanguage();
    /// Replaces the texts with those of the UTF-16 files that the folder's "AllFile.lst" names; later entries win.
    void initLanguage(const std::string& path, int codePage, bool flag);

    /// The key may begin with "$". An unknown key has the empty text.
    const std::string& localString(std::string_view key) const;
    /// Every text, in the order of the keys.
    void forEachText(const std::function<void(const std::string& key, const std::string& text)>& visit) const {
        for (const auto& [key, text] : texts_) visit(key, text);
    }

    /// Puts `first` in place of every "{1}", and then `second` in place of every "{2}".
    static std::string formatString(const std::string& format, const std::string& first);
    static std::string formatString(const std::string& format, const std::string& first, const std::string& second);

    static std::string intToString(int value);
    static void intToString(std::string& out, int value);
    /// At most four decimals; 0 truncates, -1 gives six, and any other negative count leaves `out` alone.
    static void realToString(std::string& out, float value, int digits);

    static std::wstring w_replace(const std::wstring& text, const std::wstring& olds, const std::wstring& news);
    static std::vector<std::wstring> w_split(const std::wstring& text, const std::wstring& delimiters);

private:
    void addLine(std::u16string_view line);

    std::map<std::string, std::string, std::less<>> texts_;
};

/// Short for `Translation::shared()->localString(key)`.
inline const std::string& localText(std::string_view key) {
    return Translation::shared()->localString(key);
}

}  // namespace lanehold
