#include "run.h"

#include <new>

#include "messages.h"
#include "options.h"
#include "pipeline.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/interrupts.h"
#include "types.h"
#include "xml/writer.h"

namespace q2g {

namespace {

void usage(std::string_view invocation, const std::vector<BoolFlag>& flags) {
    writeTo(Stream::Err, "Usage of " + std::string(invocation) + ":\n");
    writeTo(Stream::Out, std::string(invocation) +
                             " INPUT-FILE [where INPUT-FILE is a GPX file as exported from Quillfen]\n");
    writeTo(Stream::Err, flagListing(flags));
}

// Prints a message line and gives its exit status.
int report(const Message& message) {
    printLine(message.stream, {message.line});
    return message.status;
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
// name of the run's; returns the exit status.
int writeOutput(const Gpx& gpx, const CivilTime& local, std::string_view input) {
    const std::string plainName = outputName(local, input);
    Expected<OutputFile> file = OutputFile::create(plainName);
    if (!file) {
        printLine(Stream::Out, {"Could not create output file", file.error().description});
        return 1;
    }
    FileTarget target{file.value()};
    writeDocument(gpx, Sink{&target, putIntoFile});
    Status written = target.status ? file.value().finish() : std::move(target.status);
    if (!written) {
        printLine(Stream::Out, {"Could not write output file", written.error().description});
        return 1;
    }
    for (unsigned number = 1;; ++number) {
        const std::string name = number == 1 ? plainName : outputName(local, input, number);
        InterruptsHeld held;  // until the name is out
        Expected<OutputFile::Claim> claimed = file.value().claim(name);
        if (!claimed) {
            printLine(Stream::Out, {"Could not create output file", claimed.error().description});
            return 1;
        }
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
    return writeOutput(read.value(), localNow(), finalComponent(input.path()));
}

}  // namespace

int run(const std::vector<std::string>& argv) {
    bool verbose = false;
    const std::vector<BoolFlag> flags = {{"v", "use verbose logging", &verbose}};
    const std::string invocation = argv.empty() ? std::string() : argv[0];

    std::vector<std::string> args(argv.empty() ? argv.end() : argv.begin() + 1, argv.end());
    ParsedCommandLine parsed = parseCommandLine(flags, args);
    switch (parsed.outcome) {
        case ParsedCommandLine::Outcome::Help:
            usage(invocation, flags);
            return 0;
        case ParsedCommandLine::Outcome::Error:
            writeTo(Stream::Err, parsed.message + "\n");
            usage(invocation, flags);
            return 2;
        case ParsedCommandLine::Outcome::Run:
            break;
    }
    if (parsed.arguments.size() != 1) {
        usage(invocation, flags);
        return 1;
    }
    const std::string& inputPath = parsed.arguments.front();

    Expected<File> input = openForReading(inputPath);
    if (!input) {
        printLine(Stream::Out, {"could not open file:", input.error().description});
        return 1;
    }
    // Running out of memory ends the run with a message, not an abort; an
    // output begun is removed as the stack unwinds.
    try {
        return convertAndWrite(input.value(), verbose);
    } catch (const std::bad_alloc&) {
        return report(outOfMemoryMessage(inputPath));
    }
}

}  // namespace q2g
