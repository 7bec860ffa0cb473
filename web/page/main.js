// The page's script: starts the page, once its bundle has loaded.
import { start } from './app.js';

start();
