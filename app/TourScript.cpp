/*
 * Returns one fixed script as text, a comment or a command on each line, for the runner described
 * in app/ScriptRunner.h to read from top to bottom. There is no branching: a command counts on the
 * screen that the commands before it left open, and the waits between them give scenes, animations
 * and speech time to get there. Moving, adding or dropping a step therefore affects what follows
 * it, up to the next return to the home screen and sometimes beyond. The bare show, where and
 * prefs commands put the app's state into the transcript along the way.
 */
#include "app/TourScript.h"

// A first launch in English as a family would play it: the splash, the grown-up's set-up
// (gate, language, login, grade), the globe check, a dinosaur found in Explore and seen close
// up, a photo with a frame, a dinosaur in the room, the opening scenes of a story, and the
// catalogue's find step.
std::string TourScript() {
    return R"(# Splash, then the set-up behind the parental gate
wait 6
hold ParentalDino1+ParentalDino4 3.5
wait 1
tap LanguageDoneButton
wait 1
type EmailField parent@example.com
toggle ParentsToggle on
toggle TermsToggle on
tap LoginDoneButton
wait 1
tap ConfirmEmailButton
wait 2
slide GradeSlider 2
tap GradeDoneButton
# English needs no download: the home scene loads and the globe check starts
wait 22
show
marker found dinonorth_11 new
wait 6
show
# Explore: a marker near the centre brings its dinosaurs; tap one
tap ExploreItem
wait 6
marker found dinonorth_3 new
wait 3
# The dinosaur stands on the marker; `show` lists it as a tappable 3D object
tap ModelHolder
# Its close-up: the camera flies to it and the first of three guided modes opens; say hello
# lights each word of its greeting as it is spoken
wait 3
where Camera
show
wait 11
# How tall: after the arrow hint the child pulls the handle to the top of the bar
tap TabButton#2
wait 4
slide HeightSlider 4
wait 1
show
wait 6
# How long: the same along its body
tap TabButton#3
wait 4
slide LengthSlider 9
wait 8
# How heavy: as heavy as how many bears? A wrong guess first, then the right one
tap TabButton#4
wait 3
show
tap CircleOptionButton#2
wait 3
tap CircleOptionButton#1
wait 2
show
wait 8
# The second mode: say my name spells it syllable by syllable
tap NextButton
wait 6
tap TabButton#1
wait 2
show
wait 10
# Favourite food: three cards fall in; the plants go to the marker at its mouth
tap TabButton#2
wait 7
show
drag 884 200 1555 551 1
wait 1
show
wait 9
# The third mode: turn the dinosaur until its secrets show, and tap one to hear it
tap NextButton
wait 6
tap TabButton#1
wait 3
drag 1600 600 1000 600 1
wait 1
show
tap FactBtn#1
wait 1
show
wait 5
drag 1000 600 1600 600 1
wait 1
# Hear me roar: a tap on its head, then on its tail
tap TabButton#2
wait 3
tap head-locator
wait 4
tap tail-locator
wait 3
# In the third mode a finger turns the camera around the dinosaur
drag 1400 600 1900 600 1
wait 1
where Camera
# Watch me walk: the camera rises, and a tap by the boulder sends the dinosaur there
tap TabButton#3
wait 3
where Camera
show
tap Boulder
wait 4
where Stegosaurus_holder
# Home: back to Explore, and from there to the home screen
tap BackButton
wait 5
tap HomeButton
wait 3
# Photo capture: the screen turns to portrait for a photo with a pose guide, a product's frame
# over it, and the photo saved to the gallery; the exit button turns it back
tap CaptureMemoriesButton
wait 1
tap GetStartedButton
wait 1
tap ScreenshotButton
wait 1
tap KrambyFilterButton
tap SaveButton
wait 1
show
wait 3
tap ExitButton
wait 1
# Room AR: a dinosaur on the floor of the room. Play safely first; then the floor is found
tap ARKitItem
wait 2
show
tap YesButton
wait 4
# The first dinosaur stands on the floor; the picker opens and takes it after 6 s
wait 9
show
# Feed it: look at a food until the pointer fills, then at the wrong one
tap Diet
wait 5
look ar_diet_meat#1
wait 9
look ar_diet_plant
wait 6
device 0 0 0
wait 1
# Walk: the device tilted to the floor, a tap beside the dinosaur
tap Diet
wait 1
tap FreeWalk
wait 2
device 0 0 0 0 30
tap-world 0.2 -1.2 2.2
wait 7
# How tall and how long it is: look at the scale's handle
tap FreeWalk
wait 1
tap Height
wait 2
look HandleUI
wait 5
tap Height
wait 1
tap Length
wait 2
look Handle
wait 5
show
# A tap on its head: it roars
tap head-locator
wait 3
# Another dinosaur from the picker, measured in its turn, and a photo of it
device 0 0 0
tap DinoSelectButton
wait 0.6
drag 2119 400 2119 1103 0.4
wait 5
tap Height
wait 2
look HandleUI
wait 5
tap ScreenshotButton
wait 5
# Too close: the dinosaur waits until the device steps back
device 0 -0.5 1.8
wait 2
show
device 0 0 0
wait 2
tap HomeButton
wait 3
# The stories: the selection screen lists the one story there is so far
tap StoriesItem
wait 5
show
# The story loads behind the iris, then Tri wakes up in her valley; `show` prints the
# subtitle as it lights word by word
tap Story1
wait 12
show
# The sun is still asleep: a tap on it wakes it
tap sun
wait 5
# Tri is hungry: drag the leaf from the tree to her mouth
drag 520 500 1740 280 1
wait 5
# She looks for her friend until the child taps Next
wait-for NextButton 10
tap NextButton
wait 6
# The signpost points the wrong way: turn its arrow round to the forest
drag-path 930 350 925 377 911 401 890 419 864 429 836 429 810 419 789 401 775 377 770 350 775 323 2
wait 14
# At the river the stepping stones are muddy: the next picture asks to rub them clean
show
# Leave the story, and the stories, for home
tap ExitButton
wait 1
tap YesButton
wait 2
tap HomeButton
wait 4
# The catalogue: a locked dinosaur to find on the globe
tap CatalogueItem
wait 4
show
# Every locked dinosaur has the same card: the first one
tap CatalogueItemLocked-Phone#1
wait 6
marker found dinonorth_1 new
wait 3
show
# Its close-up, and home again: the catalogue shows the dinosaur just found first
tap BackButton
wait 4
show
prefs
)";
}
