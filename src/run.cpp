#include "run.h"

#include <new>

#include "messages.h"
#include "naming.h"
#include "options.h"
#include "pipeline.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/interrupts.h"
#include "types.h"
#include "xml/writer.h"

namespace q2g {

namespace {

// Prints a message line and gives its exit status.
int report(const Message& message) {
    print(message);
    return message.status;
}

// Prints the lines in order and gives the exit status they end with.
int report(const std::vector<Message>& messages) {
    for (const Message& message : messages) print(message);
    return messages.back().status;
}

// The writer's sink into the output file: the first failure is kept, and
// nothing more is written after it.
struct FileTarget {
    OutputFile& file;
    Status status = Ok{};
};

bool putIntoFile(void* target, std::string_view bytes) {
    auto& into = *static_cast<FileTarget*>(target);
    if (into.status) into.status = into.file.append(bytes);
    return bool(into.status);
}

// Streams the document into a new output file and gives it the first free
// one of its names; returns the exit status.
int writeOutput(const Gpx& gpx, const CivilTime& local, std::string_view inputPath) {
    OutputNames names = outputNamesFor(local, inputPath);
    std::string name = nextOutputName(names);
    Expected<OutputFile> file = OutputFile::create(name);
    if (!file) return report(createFailureMessage(file.error()));
    FileTarget target{file.value()};
    writeDocument(gpx, Sink{&target, putIntoFile});
    Status written = target.status ? file.value().finish() : std::move(target.status);
    if (!written) return report(writeFailureMessage(written.error()));
    for (;; name = nextOutputName(names)) {
        InterruptsHeld held;  // until the name is out
        Expected<OutputFile::Claim> claimed = file.value().claim(name);
        if (!claimed) return report(createFailureMessage(claimed.error()));
        if (claimed.value() == OutputFile::Claim::Made) return report(wroteFileMessage(name));
    }
}

// From the open input to the exit status.
int convertAndWrite(File& input, bool verbose) {
    Timestamps clock(utcNow);
    Expected<Gpx, ParseFailure> read = Parse(fileSource(input));
    if (!read) return report(parseFailureMessage(read.error()));
    if (auto converted = garminifyAll(read.value(), verbose, clock); !converted) {
        return report(parseFailureMessage(converted.error()));
    }
    return writeOutput(read.value(), localNow(), input.path());
}

}  // namespace

int run(const std::vector<std::string>& argv) {
    bool verbose = false;
    const std::vector<BoolFlag> flags = {{"v", "use verbose logging", &verbose}};
    const std::vector<FlagHelp> help = helpOf(flags);
    const std::string invocation = argv.empty() ? std::string() : argv[0];

    std::vector<std::string> args(argv.empty() ? argv.end() : argv.begin() + 1, argv.end());
    ParsedCommandLine parsed = parseCommandLine(flags, args);
    switch (parsed.outcome) {
        case ParsedCommandLine::Outcome::Help: return report(helpMessages(invocation, help));
        case ParsedCommandLine::Outcome::Error:
            return report(optionErrorMessages(parsed.error, invocation, help));
        case ParsedCommandLine::Outcome::Run: break;
    }
    if (parsed.arguments.size() != 1) return report(notOneFileMessages(invocation, help));
    const std::string& inputPath = parsed.arguments.front();

    Expected<File> input = openForReading(inputPath);
    if (!input) return report(openFailureMessage(input.error()));
    // Running out of memory ends the run with a message, not an abort; an
    // output begun is removed as the stack unwinds.
    try {
        return convertAndWrite(input.value(), verbose);
    } catch (const std::bad_alloc&) {
        return report(outOfMemoryMessage(inputPath));
    }
}

}  // namespace q2g
