import { Answer } from '../frame/http.js';
import { digits, oneOf } from '../frame/shape.js';

const DEGREES = /^-?\d+(\.\d+)?$/;
const GEOCODING_QUERY = {
  lat: DEGREES,
  lon: DEGREES,
  zoom: digits,
  format: oneOf('json'),
  'accept-language': oneOf('en-US'),
};

/** The outside services that say where a player is: in Bengaluru, until a test says otherwise. */
export default function ({ control, web }) {
  const ip = {
    status: 'success',
    country: 'India',
    countryCode: 'IN',
    region: 'KA',
    regionName: 'Karnataka',
    city: 'Bengaluru',
    zip: '560001',
    lat: 12.9716,
    lon: 77.5946,
    timezone: 'Asia/Kolkata',
    query: '203.0.113.42',
  };
  const address = { city: 'Bengaluru', state: 'Karnataka', country: 'India' };

  web.get('/outside/ip', () => new Answer(ip.query));
  web.get('/outside/ip-location/json/', () => ip);
  web.get('/outside/geocoding/reverse', { query: GEOCODING_QUERY }, () => ({ address }));

  control.add('location', (changes) => {
    Object.assign(ip, changes.ip);
    Object.assign(address, changes.address);
  });
}
