/*
 * Plays the commands as a state machine that moves on once per frame. BeforeFrame starts the line
 * at next_ and calls Run, whose Outcome says whether to go on to the next line, come back next
 * frame or stop. The pointer, key and screenshot members belong to the line in progress and are
 * cleared when it is done. Failures pass through Fail, which records the message and sets the
 * status that ends the loop. A screenshot also needs the frame loop, which asks PendingScreenshot
 * and answers with ScreenshotTaken.
 */
#include "platform/app/ScriptRunner.h"

#include <vector>

#include "platform/app/ObjectPath.h"
#include "platform/core/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform::app {
namespace {

// Summed frame times can fall just short of a round number: ten steps of 0.1 add up to slightly
// less than 1. Without the slack, "wait 1" could then take one frame more.
constexpr double kTimeSlack = 1e-6;

// The label an expect-text line reads: the object's own, else the one label under it.
const ui::Text* LabelOf(const GameObject& object, std::string& error) {
    // A label on the object itself wins, however many more lie under it.
    if (const auto* own = object.GetComponent<ui::Text>()) return own;
    std::vector<ui::Text*> below;
    object.GetComponentsInChildren(below, true);
    if (below.size() == 1) return below.front();
    if (below.empty()) {
        error = Quoted(FullPath(object)) + " shows no text";
    } else {
        std::string paths;
        for (const ui::Text* t : below)
            paths += (paths.empty() ? "" : ", ") + FullPath(t->gameObject());
        error = Quoted(FullPath(object)) + " has " + std::to_string(below.size()) +
                " texts under it (candidates: " + paths + ")";
    }
    return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, clock::GameTimeClock* clock)
    : script_(std::move(script)), clock_(clock) {}

void ScriptRunner::BeforeFrame(double now) {
    while (status_ == ScriptStatus::Running) {
        // An empty script ends here on the first call.
        if (next_ >= script_.commands.size()) {
            status_ = ScriptStatus::Ended;
            Debug::Log("Script " + script_.file + " has run its last line; the game goes on");
            return;
        }
        const ScriptCommand& command = script_.commands[next_];
        if (!started_) {
            started_ = true;
            // Time counts from the frame in which the line first runs, so two lines "wait 1" take
            // at least two seconds together.
            startedAt_ = now;
        }
        const Outcome outcome = Run(command, now);
        // Busy keeps started_ and the gesture state, so the next frame carries on with the same
        // line.
        if (outcome != Outcome::Done) return;
        ++next_;
        started_ = false;
        // Without these resets a second tap in a row would find the old, released pointer and
        // finish without pressing anything.
        pointer_.reset();
        key_.reset();
        screenshot_.reset();
        screenshotWritten_ = false;
    }
}

ScriptRunner::Outcome ScriptRunner::Fail(std::string reason) {
    const int line = next_ < script_.commands.size() ? script_.commands[next_].line : 0;
    failure_ = script_.file + ":" + std::to_string(line) + ": " + reason;
    status_ = ScriptStatus::Failed;
    Debug::LogError(failure_);
    return Outcome::Failed;
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptCommand& c, double now) {
    const double elapsed = now - startedAt_;
    switch (c.verb) {
        case ScriptVerb::Wait:
            return elapsed + kTimeSlack >= c.seconds ? Outcome::Done : Outcome::Busy;
        case ScriptVerb::WaitUntil: {
            const PathLookup found = FindByPath(c.path);
            // The object is tested before the deadline, so one that is active just as time runs
            // out still passes, and a timeout of 0 still gets one look. No match or several
            // matches count as not yet, since the scene may change.
            if (found.object && found.object->ActiveInHierarchy()) return Outcome::Done;
            if (elapsed + kTimeSlack < c.seconds) return Outcome::Busy;
            const std::string why = found.object ? "it is inactive" : found.error;
            return Fail(Quoted(c.path) + " did not become active within " + SecondsText(c.seconds) +
                        " s: " + why);
        }
        case ScriptVerb::Tap:
        case ScriptVerb::Hold:
        case ScriptVerb::Drag: {
            // The first call creates the press, and each later call feeds it until it is released.
            // A call that feeds returns Busy, so the frame after the release still runs before the
            // next line starts. Key lines below work the same way.
            if (!pointer_) {
                std::string error;
                const glm::vec2 offset = c.verb == ScriptVerb::Drag ? c.offset : glm::vec2(0);
                const double seconds = c.verb == ScriptVerb::Tap ? 0.0 : c.seconds;
                pointer_ = PressOn(c.path, offset, seconds, error);
                if (!pointer_) return Fail(error);
            } else if (pointer_->Released()) {
                return Outcome::Done;
            }
            pointer_->Feed(now);
            return Outcome::Busy;
        }
        case ScriptVerb::Key:
            if (!key_) {
                key_.emplace(c.key, c.seconds);
            } else if (key_->Released()) {
                return Outcome::Done;
            }
            key_->Feed(now);
            return Outcome::Busy;
        case ScriptVerb::ClockAdvance:
        case ScriptVerb::ClockSet:
            if (!clock_) return Fail("this run has no settable clock");
            // A step is added as it is, but a date in a script is local time and has to become UTC
            // ticks first.
            if (c.verb == ScriptVerb::ClockAdvance)
                clock_->Advance(c.ticks);
            else
                clock_->Set(clock::LocalToUtcTicks(c.ticks));
            return Outcome::Done;
        case ScriptVerb::ExpectActive:
        case ScriptVerb::ExpectInactive:
        case ScriptVerb::ExpectText:
            return Check(c);
        case ScriptVerb::Screenshot:
            // Takes at least two calls: the first stores the file name and lets a frame be drawn,
            // and a later one sees that ScreenshotTaken has reported success.
            if (screenshotWritten_) return Outcome::Done;
            if (!screenshot_) screenshot_ = c.file;
            return Outcome::Busy;
        case ScriptVerb::Quit:
            status_ = ScriptStatus::Quit;
            Debug::Log("Script " + script_.file + " quits at line " + std::to_string(c.line));
            // Busy, not Done, makes BeforeFrame return at once without moving on to another line.
            return Outcome::Busy;
    }
    return Outcome::Busy;
}

// Looks once and does not wait, so a script that expects a later change needs a wait line first.
// The path must match exactly one object even for expect-inactive: a missing object is a failure,
// not an inactive one.
ScriptRunner::Outcome ScriptRunner::Check(const ScriptCommand& c) {
    const PathLookup found = FindByPath(c.path);
    if (!found.object) return Fail(found.error);
    const GameObject& object = *found.object;
    if (c.verb == ScriptVerb::ExpectActive && !object.ActiveInHierarchy())
        return Fail(Quoted(FullPath(object)) + " is inactive, expected active");
    if (c.verb == ScriptVerb::ExpectInactive && object.ActiveInHierarchy())
        return Fail(Quoted(FullPath(object)) + " is active, expected inactive");
    if (c.verb != ScriptVerb::ExpectText) return Outcome::Done;
    std::string error;
    const ui::Text* label = LabelOf(object, error);
    if (!label) return Fail(error);
    // The comparison uses the stripped text and is exact, so case and blanks count.
    const std::string shown = ui::StripRichText(label->text());
    if (shown != c.text)
        return Fail(Quoted(FullPath(label->gameObject())) + " shows \"" + shown +
                    "\", expected \"" + c.text + "\"");
    return Outcome::Done;
}

// The pointer leads into screenshot_, so it must not be kept past the next BeforeFrame, which
// clears that member once the line is done.
const std::filesystem::path* ScriptRunner::PendingScreenshot() const {
    return status_ == ScriptStatus::Running && screenshot_ && !screenshotWritten_ ? &*screenshot_
                                                                                  : nullptr;
}

void ScriptRunner::ScreenshotTaken(bool written) {
    if (!screenshot_) return;
    if (!written) {
        Fail("cannot write the screenshot '" + screenshot_->string() + "'");
        return;
    }
    screenshotWritten_ = true;
}

void ScriptRunner::Interrupt(const std::string& reason) {
    // A script that has ended, quit or failed keeps its status and first failure message.
    if (status_ != ScriptStatus::Running) return;
    Fail(reason);
}

}  // namespace platform::app
