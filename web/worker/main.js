// The converter's worker script, after the core's module.
import { startConverter } from './converter.js';

startConverter();
