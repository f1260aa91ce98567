import { readFileSync } from 'node:fs';

/** The version that the development build says it has, which is therefore the current one. */
function runningBuild() {
  const build = JSON.parse(readFileSync(new URL('../../config/development.json', import.meta.url)));
  return { version: build.applicationVersion, code: String(build.bundleVersionCode) };
}

export const RUNNING = runningBuild();

const CASH_BUNDLES = '50,100,250,500,1000,2000';
const COIN_BUNDLES = '100,250,500,1000,2500,5000';
export const COUNTRIES = [
  { name: 'India', countryCode: 'in' },
  { name: 'Nepal', countryCode: 'np' },
  { name: 'Bangladesh', countryCode: 'bd' },
  { name: 'Kenya', countryCode: 'ke' },
  { name: 'Brazil', countryCode: 'br' },
];

/** Serves the application's configuration, and adds the sections that belong to no other flow. */
export default function ({ config, origin, web }) {
  web.get('/config/app.json', () => config.current);

  config.add({
    underMaintenance: false,
    versions: {
      currentAndroidVersion: RUNNING.version,
      currentAndroidCode: RUNNING.code,
      internalAndroidVersion: '',
      internalAndroidCode: '',
    },
    securityChecks: {
      isDeviceBlockingEnabled: true,
      locationCheckPlatforms: 'Android, iOS',
      webLocationCheckPlatforms: 'Android, iOS',
      ipCheckSites: `${origin}/outside/ip`,
    },
    blockedDevices: [],
    countries: COUNTRIES.map((country) => ({ ...country, cashBundles: CASH_BUNDLES, coinBundles: COIN_BUNDLES })),
    bonuses: { referralBonus: '25' },
    freeGames: { allowedGamesPerDay: '5' },
    reviews: { isEnabled: false, frequency: 5 },
    onlineUsersCount: { isUserCountEnabled: true, totalUserCountOffset: 0, tableUserCountVariance: 0 },
    features: { openContentExternally: false, openSupportPageExternally: false, useHttpWebRequest: false },
  });
}
