#include "run.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "messages.h"
#include "naming.h"
#include "options.h"
#include "pipeline.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/interrupts.h"

namespace q2g {

namespace {

void print(const Message& message) { printLine(message.stream, message.line); }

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

// The output file, made once the conversion has succeeded, and the names it
// may take, stamped with the time it was made. The writer's sink into it
// keeps the first failure, and is handed nothing after it.
struct FileOutput {
    std::string_view inputPath;
    std::string name{};   // the first it tries
    OutputNames names{};  // the ones after it
    std::optional<OutputFile> file{};
    Status status = Ok{};
};

bool putIntoFile(FileOutput& output, std::string_view bytes) {
    if (output.status) output.status = output.file->append(bytes);
    return bool(output.status);
}

Expected<Sink> openFile(FileOutput& output) {
    output.names = outputNamesFor(localNow(), output.inputPath);
    output.name = nextOutputName(output.names);
    Expected<OutputFile> file = OutputFile::create(output.name);
    if (!file) return std::move(file.error());
    output.file.emplace(std::move(file.value()));
    return Sink::bound<putIntoFile>(output);
}

// Gives the finished output the first free one of its names, and says so;
// returns the exit status.
int nameOutput(FileOutput& output) {
    Status written = output.status ? output.file->finish() : std::move(output.status);
    if (!written) return report(writeFailureMessage(written.error()));
    for (std::string name = output.name;; name = nextOutputName(output.names)) {
        InterruptsHeld held;  // until the name is out
        Expected<OutputFile::Claim> claimed = output.file->claim(name);
        if (!claimed) return report(createFailureMessage(claimed.error()));
        if (claimed.value() == OutputFile::Claim::Made) return report(wroteFileMessage(name));
    }
}

// From the open input to the exit status.
int convertAndWrite(File& input, bool verbose) {
    FileOutput output{input.path()};
    const auto printProgress = [](std::size_t waypoint) { print(progressMessage(waypoint)); };
    ConversionObserver observer;
    if (verbose) observer.waypointConverted = printProgress;
    // The input is the open file, read from where it stands.
    Expected<Ok, ConversionFailure> converted =
        Parse(Source::bound<readSome>(input), OpenOutput::bound<openFile>(output), utcNow, observer);
    if (!converted) return report(conversionFailureMessage(converted.error()));
    return nameOutput(output);
}

}  // namespace

int run(const std::vector<std::string>& argv) {
    bool verbose = false;
    const std::vector<BoolFlag> flags = {{"v", kVerboseUsage, &verbose}};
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
