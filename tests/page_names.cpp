// Prints the names the page may be handed (pageNames) as JSON, grouped by
// what they name: {"failure": ["read", ...], "xml-fault": [...], ...}. The
// build writes it to page-names.json, which the page's own tests read, so a
// name changed here and not in the page fails there too.
#include <cstdio>
#include <string>
#include <string_view>

#include "messages.h"

int main() {
    std::string json = "{";
    std::string_view kind;
    for (const q2g::PageName& name : q2g::pageNames()) {
        if (name.kind != kind) {
            if (!kind.empty()) json += "],";
            kind = name.kind;
            json.append("\n  \"").append(kind).append("\": [");
        } else {
            json += ", ";
        }
        json.append("\"").append(name.name).append("\"");
    }
    json += "]\n}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}
