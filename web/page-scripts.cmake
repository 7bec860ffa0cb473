# The page's scripts, in the order the build joins them into one: classic
# scripts, as a page opened from disk loads no modules. Each defines one
# object, and they call each other at run time, once all are defined; the
# last starts the page.
set(page_scripts
  page-hints.js
  page-queue.js
  page-batch.js
  page-view.js
  page-saving.js
  page-summary.js
  page-sketch.js
  page-sketch-layout.js
  page-intake.js
  page-app.js)
