// The sketch's drawing surface, shared by its drawing and its layout.

export const SVG = 'http://www.w3.org/2000/svg';
// The sketch is drawn WIDTH units wide, whatever its width on screen.
export const WIDTH = 800;

/**
 * @param {string} name
 * @param {Record<string, string>} attributes
 * @returns {SVGElement}
 */
export function svgElement(name, attributes) {
  const element = /** @type {SVGElement} */ (document.createElementNS(SVG, name));
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}
