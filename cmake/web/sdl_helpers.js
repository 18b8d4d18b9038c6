// SDL's Web Audio code calls two helpers of emscripten's JavaScript library that SDL's own
// emscripten port would bring in; naming them as what this function needs brings them in here.
mergeInto(LibraryManager.library, {
  slidebound_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  slidebound_sdl_helpers: function () {},
});
