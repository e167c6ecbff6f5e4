#pragma once

#include <QStringView>
#include <string_view>

// Searches in short texts done again and again, such as a word's letters
// looked for in every picture's name. QString's own search readies itself
// for long texts first, which cost several times the search itself here.
namespace short_search {

inline std::u16string_view view(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// Whether `part` stands anywhere in `text`.
inline bool contains(QStringView text, QStringView part)
{
    return view(text).find(view(part)) != std::u16string_view::npos;
}

// Whether `item` stands between two commas in `list` (",a,b,c," holds "b"),
// as `list.contains("," + item + ",")` would tell.
inline bool inCommaList(QStringView list, QStringView item)
{
    const std::u16string_view l = view(list);
    const std::u16string_view i = view(item);
    for (std::size_t at = l.find(i); at != std::u16string_view::npos; at = l.find(i, at + 1))
        if (at > 0 && l[at - 1] == u',' && at + i.size() < l.size() && l[at + i.size()] == u',')
            return true;
    return false;
}

} // namespace short_search
