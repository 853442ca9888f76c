// The layering check: reads every #include "..." of the sources below a
// folder and fails, naming the file and line, on each one that the include
// rules do not allow. Usage:
//
//   check_layering <source folder> <rules file> [<Qt Widgets header folder>]
//
// With the third argument, an #include <...> of a header found in that
// folder counts as a widget header for the folders marked "no-widgets".

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One line of the rules file: the folder pattern left of the colon, the folders listed right of
// it, and whether "no-widgets" appeared there.
struct Rule {
    std::vector<std::string> folder;   // path parts, "*" for any one
    std::vector<std::string> allowed;  // folders, as "a/b"
    bool noWidgets = false;
    int line = 0;
};

// Empty parts are dropped, so "a//b/" and "/a/b" both give {"a", "b"}.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Joins the first `count` parts, clamped to the parts present; a count of 0 gives an empty string.
std::string joinPath(const std::vector<std::string>& parts, size_t count)
{
    std::string s;
    for (size_t i = 0; i < count && i < parts.size(); ++i) s += (i ? "/" : "") + parts[i];
    return s;
}

// Returns nullopt, after printing the reason, when the file cannot be opened or a non-blank line
// has no colon; both lead main to exit with 2.
std::optional<std::vector<Rule>> readRules(const fs::path& file)
{
    std::ifstream in(file);
    if (!in) {
        std::cerr << file.string() << ": cannot be read\n";
        return std::nullopt;
    }
    std::vector<Rule> rules;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Everything from the first '#' on is a comment, and it is cut before the colon is looked
        // for, so a colon inside a comment is not counted.
        line = line.substr(0, line.find('#'));
        const auto colon = line.find(':');
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (colon == std::string::npos) {
            std::cerr << file.string() << ":" << number << ": expected \"<folder>: <folders>\"\n";
            return std::nullopt;
        }
        Rule rule;
        rule.line = number;
        std::stringstream head(line.substr(0, colon));
        std::string folder;
        // Only the first word before the colon is the folder pattern. An empty head gives a rule
        // with no parts, which matches every file as the shortest fallback.
        head >> folder;
        rule.folder = splitPath(folder);
        std::stringstream tail(line.substr(colon + 1));
        for (std::string word; tail >> word;) {
            // "-" is skipped, so a line such as "core: -" allows nothing beyond the folder's own
            // files.
            if (word == "no-widgets") rule.noWidgets = true;
            else if (word != "-") rule.allowed.push_back(word);
        }
        rules.push_back(rule);
    }
    return rules;
}

// The rule of a file's folder parts: the longest folder that they begin with.
// `own` becomes the folder the rule stands for ("editors/moods" for "editors/*").
const Rule* ruleFor(const std::vector<Rule>& rules, const std::vector<std::string>& dirs, std::string& own)
{
    const Rule* best = nullptr;
    for (const Rule& rule : rules) {
        // A pattern with more parts than the file's folder can never match it.
        if (rule.folder.size() > dirs.size()) continue;
        bool match = true;
        for (size_t i = 0; i < rule.folder.size() && match; ++i)
            match = rule.folder[i] == "*" || rule.folder[i] == dirs[i];
        if (match && (!best || rule.folder.size() > best->folder.size())) best = &rule;
    }
    if (best) own = joinPath(dirs, best->folder.size());
    return best;
}

bool within(const std::string& path, const std::string& folder)
{
    // True only for paths strictly below the folder: "core/x.h" is within "core", but "corex/a.h"
    // and "core" itself are not.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

// Exit codes: 2 for a usage, rules or empty-source problem, 1 when any include breaks a rule, and
// 0 otherwise.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: check_layering <source folder> <rules file> [<Qt Widgets header folder>]\n";
        return 2;
    }
    const fs::path root = argv[1];
    const auto rules = readRules(argv[2]);
    if (!rules) return 2;
    const fs::path widgets = argc > 3 ? fs::path(argv[3]) : fs::path();

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Sorting makes the report order independent of the order in which the directory walk yields
    // files.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << root.string() << ": no sources\n";
        return 2;
    }

    // Anchored at the start of the line, so an include behind "//" on the same line does not
    // match.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
    int faults = 0;
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        auto dirs = splitPath(rel);
        // Drops the file name. A file directly in the root leaves no parts, which only a rule with
        // an empty folder covers.
        dirs.pop_back();
        std::string own;
        const Rule* rule = ruleFor(*rules, dirs, own);
        if (!rule) {
            std::cout << rel << ": no include rule covers its folder \"" << joinPath(dirs, dirs.size()) << "\"\n";
            ++faults;
            continue;
        }
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (std::regex_search(line, m, quoted)) {
                const std::string target = m[1];
                // A bare file name refers to a header beside the including file and is always
                // allowed.
                if (target.find('/') == std::string::npos) continue;  // beside the file
                // The rule's own folder is always allowed; any listed folder adds to it.
                // "link/image/ModuleStore.h" passes only if "link" or "link/image" is listed.
                bool ok = within(target, own);
                for (const std::string& folder : rule->allowed) ok = ok || within(target, folder);
                if (!ok) {
                    std::cout << rel << ":" << number << ": " << own << "/ may not include \"" << target << "\"\n";
                    ++faults;
                }
            } else if (rule->noWidgets && !widgets.empty() && std::regex_search(line, m, angled)) {
                const std::string header = m[1];
                // A header counts as a widget header exactly when a file of that name exists in
                // the given folder.
                if (fs::exists(widgets / header)) {
                    std::cout << rel << ":" << number << ": " << own << "/ may not include the widget header <"
                              << header << ">\n";
                    ++faults;
                }
            }
        }
    }
    if (faults) {
        std::cout << faults << " include(s) break the floor plan (" << argv[2] << ")\n";
        return 1;
    }
    std::cout << files.size() << " files keep to the floor plan\n";
    return 0;
}
