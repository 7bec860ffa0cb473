// Writes the golden files of the writer's tests from the records they are
// compared with: write_golden FOLDER. tools/regenerate-golden.py runs it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "garmin.h"
#include "golden_documents.h"
#include "xml/writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_golden FOLDER\n", stderr);
        return 2;
    }
    for (const q2g::DocumentCase& document : q2g::goldenDocuments()) {
        q2g::Gpx gpx;
        q2g::fillSample(gpx);
        document.change(gpx);
        std::string written;
        q2g::writeDocument(gpx, q2g::kNamespaces, q2g::stringSink(written));
        const std::filesystem::path path = std::filesystem::path(argv[1]) / document.golden;
        std::ofstream file(path, std::ios::binary);
        file << written;
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
