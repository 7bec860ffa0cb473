// Prints the names the page may be handed (pageNames) as JSON, grouped by
// what they name: {"failure": ["read", ...], "xml-fault": [...], ...}. The
// build writes it to page-names.json, which the page's own tests read, so a
// name changed here and not in the page fails there too.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages.h"

int main() {
    // Each kind once, in the order it first comes, with all its names: a
    // kind given twice would be a duplicate key, of which a reader of the
    // JSON keeps only the last.
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kinds;
    for (const q2g::PageName& name : q2g::pageNames()) {
        auto kind = kinds.begin();
        while (kind != kinds.end() && kind->first != name.kind) ++kind;
        if (kind == kinds.end()) kind = kinds.insert(kind, {name.kind, {}});
        kind->second.push_back(name.name);
    }
    std::string json = "{";
    for (const auto& [kind, names] : kinds) {
        if (json.size() > 1) json += ",";
        json.append("\n  \"").append(kind).append("\": [");
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) json += ", ";
            json.append("\"").append(names[i]).append("\"");
        }
        json += "]";
    }
    json += "\n}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}
